// A fixture whose resources are the fonts and the pictures that a test writes.
#pragma once

#include "engine/graphics/Bitmap.hpp"
#include "engine/graphics/ImageSheet.hpp"
#include "support/EngineTest.hpp"

#include <map>
#include <string>
#include <vector>

namespace test {

template <class Fixture>
class WithPictures : public Fixture {
protected:
    WithPictures()
    {
        engine::Directories& directories = this->config.directories;
        std::filesystem::create_directory_symlink(directories.resources / "fonts", resources.path() / "fonts");
        directories.resources = resources.path();
    }

    /// A letter for each square of `zoom` pixels: red, green, blue, white, black, half white, or '.' for nothing.
    void writePicture(const std::string& name, const std::vector<std::string>& rows, int zoom = 1)
    {
        const std::map<char, engine::Pixel> palette{
            {'r', {255, 0, 0, 255}}, {'g', {0, 255, 0, 255}},     {'b', {0, 0, 255, 255}}, {'w', {255, 255, 255, 255}},
            {'k', {0, 0, 0, 255}},   {'h', {128, 128, 128, 255}}, {'.', {0, 0, 0, 0}}};
        engine::Bitmap bitmap(static_cast<int>(rows[0].size()) * zoom, static_cast<int>(rows.size()) * zoom);
        for (int y = 0; y < bitmap.height; ++y)
            for (int x = 0; x < bitmap.width; ++x)
                bitmap.at(x, y) = palette.at(rows[y / zoom][x / zoom]);
        ASSERT_TRUE(engine::savePng(bitmap, resources.path() / name));
    }

    std::shared_ptr<const engine::ImageSheet> sheetOf(const std::string& name, engine::SheetDescription description)
    {
        return std::make_shared<engine::ImageSheet>(this->engine().textures.load(name), std::move(description));
    }

    engine::TemporaryDirectory resources;
};

using PictureTest = WithPictures<EngineTest>;

} // namespace test

// The library on resources of the test's own: the fonts, and whatever pictures the test asks for.
#pragma once

#include "engine/graphics/Bitmap.hpp"
#include "support/LibraryTest.hpp"

#include <filesystem>
#include <string>

namespace test {

class PictureResourcesTest : public LibraryTest {
protected:
    PictureResourcesTest()
    {
        std::filesystem::create_directory_symlink(config.directories.resources / "fonts", resources_.path() / "fonts");
        config.directories.resources = resources_.path();
    }

    void addPicture(const std::string& path, int width)
    {
        const std::filesystem::path file = resources_.path() / path;
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(engine::savePng(engine::Bitmap(width, 1), file));
    }

    void removeFolder(const std::string& path) { std::filesystem::remove_all(resources_.path() / path); }

private:
    engine::TemporaryDirectory resources_;
};

} // namespace test

/*
 * Loads a whole file into memory to test or copy it, and tells a file that would not open from one
 * that opened but then failed to read.
 */
#include "rkgamekit/core/util/FileHelpers.hpp"

namespace rk {
namespace {

bool wasOpened(const engine::FileContents& contents)
{
    return !contents.error || contents.error->step != engine::FileStep::open;
}

} // namespace

bool doesFileExist(const engine::Files& files, const FileLocation& file)
{
    return files.exists(file.name, file.directory) && wasOpened(files.load(file.name, file.directory));
}

CopyResult copyFile(engine::Files& files, const engine::Console& console, const FileLocation& source,
                    const FileLocation& target, bool overwrite)
{
    // The source is read in full before the target is touched, so a copy onto itself with
    // `overwrite` already has its contents at hand. A missing source is reported ahead of an
    // existing target.
    const engine::FileContents contents = files.load(source.name, source.directory);
    if (!wasOpened(contents))
        return CopyResult::noSource;
    if (!overwrite && files.exists(target.name, target.directory))
        return CopyResult::targetExists;

    if (!contents.text) {
        console.print("read error!");
        return CopyResult::failed;
    }
    if (const auto error = files.write(target.name, target.directory, *contents.text)) {
        console.print(error->step == engine::FileStep::open ? "writeFileName open error!" : "write error!");
        return CopyResult::failed;
    }
    return CopyResult::copied;
}

} // namespace rk

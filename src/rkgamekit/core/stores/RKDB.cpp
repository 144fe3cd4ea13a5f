#include "rkgamekit/core/stores/RKDB.hpp"

#include <algorithm>
#include <cctype>

namespace rk {

RKDB::RKDB(engine::Files& files, const engine::Console& console)
    : files_(files), console_(console), path_(files.pathForFile(kFileName, engine::Directory::documents))
{}

CopyResult RKDB::copyDefaultDB(engine::Directory sourceDirectory, std::string_view sourceFileName) const
{
    return copyFile(files_, console_, {std::string(sourceFileName), sourceDirectory}, {kFileName}, true);
}

engine::Subscription closeOnExit(engine::Runtime& runtime, engine::db::Database& db)
{
    return runtime.system.subscribe([&db](engine::SystemEvent event) {
        if (event == engine::SystemEvent::exit)
            db.close();
    });
}

} // namespace rk

bool engine::db::Codec<bool>::load(const Value& value)
{
    const auto* text = std::get_if<std::string>(&value);
    if (!text)
        return false;
    std::string lower = *text;
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "true";
}

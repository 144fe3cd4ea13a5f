// Profile pictures: first the graph gives the picture's address, then the file is downloaded.
#include "engine/Engine.hpp"
#include "engine/net/Url.hpp"
#include "rkgamekit/services/social/RKFB.hpp"

#include <fmt/format.h>

#include <cmath>

namespace rk {
namespace {

std::string pictureKey(const PictureOptions& options)
{
    if (options.type)
        return "pictureURL_" + *options.type;
    if (options.width && options.height)
        return fmt::format("pictureURL_{}x{}", *options.width, *options.height);
    return "pictureURL";
}

std::string picturePath(const PictureOptions& options, double pixelScale)
{
    engine::url::Query query{{"redirect", "false"}};
    query.insert(query.end(), options.requestParams.begin(), options.requestParams.end());
    if (options.type)
        query.emplace_back("type", *options.type);
    for (const auto& [name, units] : {std::pair("width", options.width), std::pair("height", options.height)})
        if (units)
            query.emplace_back(name, fmt::format("{}", std::round(*units * pixelScale)));
    return engine::url::encode(options.userId) + "/picture?" + engine::url::encodeQuery(query) + "&";
}

/// The last segment of the address's path, in a form that cannot name another folder.
std::string fileNameOf(std::string_view address)
{
    const std::string_view path = address.substr(0, address.find_first_of("?#"));
    const std::string name = engine::url::encode(path.substr(path.rfind('/') + 1));
    return name.find_first_not_of('.') == std::string::npos ? "picture" : name;
}

} // namespace

struct RKFB::PictureList {
    engine::Json users;
    PictureOptions options;
    PictureListCallback callback;
    std::vector<UserPicture> done;
};

void RKFB::getPicture(const PictureOptions& options, PictureCallback callback)
{
    const std::pair key(options.userId, pictureKey(options));
    if (options.invalidateCache)
        pictureRecords_.erase(key);
    if (const auto known = pictureRecords_.find(key); known != pictureRecords_.end())
        return downloadPicture(known->second, options.invalidateCache, std::move(callback));

    const auto download = [this, key, options, callback](const std::optional<engine::Json>& record) {
        if (record)
            pictureRecords_[key] = *record;
        downloadPicture(record.value_or(engine::Json()), options.invalidateCache, callback);
    };
    send({.path = picturePath(options, engine_.viewport.pixelScale),
          .processResponse = RKFBRequest::Handler::paged,
          .callback = givingData(download)});
}

void RKFB::getUserListPictures(engine::Json userList, PictureOptions options, PictureListCallback callback)
{
    getNextPicture(std::make_shared<PictureList>(std::move(userList), std::move(options), std::move(callback)));
}

void RKFB::downloadPicture(const engine::Json& record, bool invalidateCache, PictureCallback callback)
{
    const auto give = [this, callback = std::move(callback)](const std::optional<PictureFile>& file) {
        try {
            if (callback)
                callback(file);
        } catch (const std::exception& error) {
            engine_.console.print(std::string("Failed in downloadPictureCallback callback: ") + error.what());
        }
    };

    const auto address = engine::json::stringAt(record, "url");
    if (!address)
        return give(std::nullopt);
    if (invalidateCache)
        pictureFiles_.erase(*address);
    if (const auto known = pictureFiles_.find(*address);
        known != pictureFiles_.end() && engine_.files.exists(known->second.filename, known->second.baseDirectory))
        return give(known->second);

    const PictureFile file{fileNameOf(*address)};
    engine_.http.download(lifetime(), {.url = *address}, file.filename, file.baseDirectory,
                          [this, address, file, give](const engine::HttpResponse& response) {
                              if (response.hasFailed())
                                  return give(std::nullopt);
                              // Another address may have ended in the same name, and its file is now this one.
                              std::erase_if(pictureFiles_,
                                            [&](const auto& entry) { return entry.second.filename == file.filename; });
                              give(pictureFiles_[*address] = file);
                          });
}

void RKFB::getNextPicture(const std::shared_ptr<PictureList>& list)
{
    const engine::Json& users = engine::json::asList(list->users);
    if (list->done.size() == users.size()) {
        if (list->callback)
            list->callback(list->done);
        return;
    }

    const engine::Json& user = users[list->done.size()];
    list->options.userId = engine::json::stringAt(user, "id").value_or("me");
    getPicture(list->options, [this, list, &user](const std::optional<PictureFile>& picture) {
        list->done.push_back({user, picture});
        startTimer(0, [this, list] { getNextPicture(list); });
    });
}

} // namespace rk

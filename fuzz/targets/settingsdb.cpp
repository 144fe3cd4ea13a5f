// A damaged database file, as the settings store reads it back: the input is the library's "data.db", and maybe a
// rollback journal beside it, as `writeDatabase` takes them. The store starts on them, reads, saves and reads again,
// and a second start reads what the first left.
#include "engine/db/Database.hpp"
#include "rkgamekit/core/stores/RKDB.hpp"
#include "rkgamekit/core/stores/RKSettingsDB.hpp"
#include "support/DatabaseFiles.hpp"
#include "support/FuzzSession.hpp"

namespace {

const std::vector<rk::RKSettingsDBEntry> kStoredSettings{{"music", "true"}, {"name", "Ann"}};

void start(fuzz::Session& session, const std::filesystem::path& file, bool debug)
{
    engine::db::Database db(file);
    rk::RKSettingsDB settings({session.engine().runtime, session.engine().console, db, debug}, kStoredSettings);
    settings.load("music");
    settings.load("name");
    settings.save("name", "Bo");
    settings.save("missing", "x");
    settings.load("name");
    settings.load("missing");
    session.engine().sendSystemEvent(engine::SystemEvent::exit);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input(data, size);
    fuzz::Session session;
    fuzz::writeDatabase(session.documents() / rk::RKDB::kFileName, input);
    start(session, session.documents() / rk::RKDB::kFileName, true);
    start(session, session.documents() / rk::RKDB::kFileName, false);
    session.frames(2);
    return 0;
}

// An engine with the library on it.
#pragma once

#include "rkgamekit/RKLibrary.hpp"
#include "support/AppTest.hpp"

#include <optional>

namespace test {

class LibraryTest : public AppTest {
protected:
    /// The library loads at its first use, so a test may change `libraryConfig` before.
    rk::RKLibrary& lib()
    {
        if (!library_)
            library_.emplace(appShell(), libraryConfig);
        return *library_;
    }

    void shutDown() override
    {
        library_.reset();
        EngineTest::shutDown();
    }

    rk::LibraryConfig libraryConfig;

private:
    std::optional<rk::RKLibrary> library_;
};

} // namespace test

// A particle engine on a whole library, made at first use, with a pass a frame and a look at the living particles.
#pragma once

#include "engine/base/Error.hpp"
#include "rkgamekit/effects/particles/RKParticles.hpp"
#include "support/LibraryTest.hpp"

#include <optional>
#include <vector>

namespace test {

class ParticlesTest : public LibraryTest {
protected:
    rk::RKParticles& particles()
    {
        if (!particles_) {
            particles_.emplace(rk::ParticleServices{.engine = engine(), .sheets = &lib().sheets});
            console.clear();
        }
        return *particles_;
    }

    /// A frame of the engine, then the particles' pass.
    void pass(double milliseconds = kFrame)
    {
        wait(milliseconds);
        particles().Update();
    }

    std::vector<engine::DisplayObject*> live()
    {
        std::vector<engine::DisplayObject*> found;
        for (std::size_t slot = 1; slot <= particles().GetMaxParticles(); ++slot)
            if (auto* particle = particles().GetParticle(slot))
                found.push_back(particle);
        return found;
    }

    /// The particle in the first slot, which must be there.
    engine::DisplayObject& first()
    {
        engine::DisplayObject* born = particles().GetParticle(1);
        if (!born)
            throw engine::Error("no particle was born");
        return *born;
    }

private:
    std::optional<rk::RKParticles> particles_;
};

} // namespace test

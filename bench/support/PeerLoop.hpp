// The same frames drawn the way that a user of SFML would draw them: one vertex array for each run of triangles of one
// texture, in a window of its own. It lives on a thread of its own, so that its OpenGL context and ours never meet.
#pragma once

#include "engine/base/Lifetime.hpp"
#include "engine/graphics/Texture.hpp"
#include "engine/render/DrawList.hpp"

#include <SFML/Graphics.hpp>

#include <map>
#include <vector>

namespace bench {

class PeerLoop {
public:
    PeerLoop(engine::Size pixels, int left)
        : window_(sf::VideoMode(static_cast<unsigned>(pixels.width), static_cast<unsigned>(pixels.height)),
                  "gloop-bench peer", sf::Style::Titlebar)
    {
        window_.setPosition({left, 0});
        window_.setVerticalSyncEnabled(false);
    }

    /// Turns the list into vertex arrays and gives the card what they need, as a game would have them ready.
    void record(const engine::DrawList& list)
    {
        for (sf::Event event; window_.pollEvent(event);) {
        }
        std::erase_if(textures_, [](const auto& entry) { return entry.second.source.hasEnded(); });
        runs_.clear();
        for (const engine::Batch& batch : list.batches()) {
            // Masks have no counterpart in a plain vertex array, as in the bare loop.
            if (batch.kind != engine::Batch::Kind::triangles)
                continue;
            const sf::Texture* texture = batch.texture ? &uploaded(*batch.texture) : nullptr;
            const sf::Vector2f scale = texture ? sf::Vector2f(texture->getSize()) : sf::Vector2f();
            Run& run = runs_.emplace_back(Run{sf::VertexArray(sf::Triangles), texture});
            for (int i = 0; i < batch.indexCount; ++i) {
                const engine::Vertex& vertex =
                    list.vertices()[batch.firstVertex + list.indices()[batch.firstIndex + i]];
                run.vertices.append({{vertex.x, vertex.y},
                                     {vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a},
                                     {vertex.u * scale.x, vertex.v * scale.y}});
            }
        }
    }

    void present()
    {
        window_.clear();
        for (const Run& run : runs_)
            window_.draw(run.vertices, sf::RenderStates(run.texture));
        window_.display();
    }

    int drawCalls() const { return static_cast<int>(runs_.size()); }

private:
    struct Run {
        sf::VertexArray vertices;
        const sf::Texture* texture = nullptr;
    };
    struct Uploaded {
        engine::Lifetime source;
        sf::Texture texture;
    };

    const sf::Texture& uploaded(const engine::Texture& texture)
    {
        auto [entry, isNew] = textures_.try_emplace(&texture);
        if (isNew) {
            const engine::Bitmap bitmap = texture.pixels();
            entry->second.source = texture.lifetime();
            entry->second.texture.create(static_cast<unsigned>(bitmap.width), static_cast<unsigned>(bitmap.height));
            entry->second.texture.update(reinterpret_cast<const sf::Uint8*>(bitmap.pixels.data()));
            entry->second.texture.setSmooth(true);
        }
        return entry->second.texture;
    }

    sf::RenderWindow window_;
    std::map<const engine::Texture*, Uploaded> textures_;
    std::vector<Run> runs_;
};

} // namespace bench

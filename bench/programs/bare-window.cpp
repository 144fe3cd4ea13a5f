// The floor under the game's launch and memory: an SDL window of the same size that is cleared a few times.
#include "support/Measure.hpp"

#include <SDL.h>

#include <iostream>

int main()
{
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 640, 960, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer)
        return EXIT_FAILURE;

    for (int frame = 0; frame < 10; ++frame) {
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (frame == 0)
            std::cout << "shown_at " << std::fixed << bench::milliseconds(bench::kRealTime) << '\n';
    }
    std::cout << "peak_MB " << bench::peakMegabytes() << '\n';
    SDL_Quit();
}

/* The floor of start-up time and memory: a bare SDL2 program that opens a window of
   the game's size, draws one frame and waits to be closed. tools/measure-startup.sh
   runs it beside the game, on the same renderer: whatever the game spends above it,
   SDL does not. It starts SDL as the game does: with the software renderer it shows
   its frames through the window system's framebuffer rather than bringing up OpenGL
   for that, it lets the screen saver be, which SDL would otherwise switch off, and it
   leaves X's table of compose sequences unread, taking no typed text. */
#define _POSIX_C_SOURCE 200112L
#include <SDL.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char* argv[]) {
    (void)argc;
    (void)argv;
    setenv("XCOMPOSEFILE", "/dev/null", 0);
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (driver && strcmp(driver, "software") == 0) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window =
        SDL_CreateWindow("SDL floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 480, 800,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return 1;
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 0xf4, 0xd9, 0xa8, 0xff);
    SDL_RenderClear(renderer);
    const SDL_Rect box = {40, 300, 400, 200};
    SDL_SetRenderDrawColor(renderer, 0xc0, 0x39, 0x2b, 0xff);
    SDL_RenderFillRect(renderer, &box);
    SDL_RenderPresent(renderer);
    SDL_Event event;
    while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            SDL_RenderPresent(renderer);
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

/* Loaded into the game with LD_PRELOAD by the measuring scripts: writes the wall
   clock time of the first frame presented into the file named by
   CRUST_RUSH_PROBE_FILE, and, when CRUST_RUSH_PRESENTS_FILE names a file, appends
   the time of every frame presented to it; every frame is left to SDL. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef struct SDL_Renderer SDL_Renderer;

static long long nowNs(void) {
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
}

static void writeTime(const char* variable, const char* mode, long long ns) {
    const char* path = getenv(variable);
    FILE* out = path ? fopen(path, mode) : NULL;
    if (out) {
        fprintf(out, "%lld\n", ns);
        fclose(out);
    }
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static void (*real)(SDL_Renderer*) = NULL;
    static int presented = 0;
    if (!real) real = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    real(renderer);
    const long long ns = nowNs();
    if (!presented) {
        presented = 1;
        writeTime("CRUST_RUSH_PROBE_FILE", "w", ns);
    }
    writeTime("CRUST_RUSH_PRESENTS_FILE", "a", ns);
}

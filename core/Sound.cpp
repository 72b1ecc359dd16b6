#include "core/GameMain.h"

namespace core {

void GameMain::playSound(const Sound& sound) {
    if (music == 1) audio.play(sound.name);
}

void GameMain::playMusic(bool resume) {
    if (music != 1) return;
    if (resume) {
        audio.playMusic(snd.name, musicPos);
    } else {
        snd = random.next() < 0.5 ? music01 : music02;
        audio.playMusic(snd.name, 0);
    }
    musicPlaying = true;
}

void GameMain::stopMusic() {
    if (music != 1 || !musicPlaying) return;
    audio.stopMusic();
    musicPlaying = false;
}

void GameMain::pauseMusic() {
    if (music != 1) return;
    musicPos = audio.musicPosition();
    audio.stopMusic();
}

}  // namespace core

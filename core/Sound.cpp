/*
 * Starts and stops effects and music, with each start gated on `music` being 1. Pausing stores the
 * position in musicPos and a later resume reads it back, while snd keeps the track that was drawn.
 * The drumroll is started through the music calls too, so stopping it stops whatever music is
 * sounding.
 */
#include "core/GameMain.h"
#include "core/synth/GameSounds.h"

namespace core {

void GameMain::createSounds() {
    synth::loadGameSounds(audio);
    coins = {&coins01, &coins02};
    blips = {&blip01, &blip02, &blip03, &blip04, &blip05, &blip06,
             &blip07, &blip08, &blip09, &blip10, &blip11, &blip12};
}

void GameMain::playSound(const Sound& sound) {
    if (music == 1) audio.play(sound.name);
}

void GameMain::playRandomSound(const std::vector<const Sound*>& group) {
    // Must come before the draw: an empty group would make the upper bound -1.
    if (group.empty()) return;
    const int drawn = random.between(0, static_cast<int>(group.size()) - 1);
    playSound(*group[static_cast<std::size_t>(drawn)]);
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
    // pauseMusic leaves musicPlaying set, so a stop that follows a pause still gets past this
    // check.
    if (music != 1 || !musicPlaying) return;
    audio.stopMusic();
    musicPlaying = false;
}

void GameMain::pauseMusic() {
    if (music != 1) return;
    musicPos = audio.musicPosition();
    audio.stopMusic();
}

void GameMain::playDrumroll() {
    if (music == 1) audio.playMusic(drumroll.name, 0);
}

void GameMain::stopDrumroll() {
    // Whatever the setting now: a roll that is sounding is always cut.
    audio.stopMusic();
}

}  // namespace core

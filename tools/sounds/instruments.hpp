#pragma once
// Instruments and drums for the music loops and the tuned effects (chimes, ringtones, the toy
// piano). Each note is rendered whole, with its own release tail, and then placed.

#include <string>

#include "dsp.hpp"

namespace snd {

// Known instruments: sine, square, triangle, saw, flute, marimba, xylophone, bell, glock, organ,
// pluck (a plucked string), piano, bass, synthbass, pad, brass, musicbox.
bool isInstrument(const std::string& name);
// One note of `seconds` held (the tail comes on top), velocity 0..1.
Buffer playNote(const std::string& instrument, double hz, double seconds, float velocity, Rng& rng);

// Known drums: kick, snare, hat, openhat, clap, shaker, tamb, wood, tom, cowbell.
bool isDrum(const std::string& name);
Buffer playDrum(const std::string& drum, float velocity, Rng& rng);

// A note name ("C4", "F#5", "Bb3") as a MIDI number; -1 when it is not one.
int parseNote(const std::string& name);

}  // namespace snd

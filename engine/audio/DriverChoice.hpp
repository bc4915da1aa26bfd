#pragma once
// What OpenAL Soft is told before the device opens, so that a normal start prints nothing but the
// game's own one line when there is no sound.
//
// Both are set only when the player has not set them, through OpenAL Soft's documented environment:
// - ALSOFT_LOGLEVEL=0: its own log ("AL lib: (EE) ...") would repeat what our line says.
// - ALSOFT_DRIVERS="-alsa,-sndio,": on a system without any ALSA sound card neither the ALSA backend nor
//   sndio (which plays through ALSA on Linux) can play, and the ALSA library prints half a page of
//   configuration errors while they find that out. The sound servers (PulseAudio, JACK) are still tried.
//   With a card, the default order stands.
namespace eng::audio_drivers {

void ChooseBeforeOpening();

} // namespace eng::audio_drivers

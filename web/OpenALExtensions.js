// OpenAL Soft's extensions in the browser build. The browser's OpenAL (emscripten's) has
// neither EFX (the reverb) nor the loopback device (--audio-out), and says so when asked;
// the audio code asks before it uses them, so these entry points exist only for the link.
// A call means that check was skipped, and stops the game with a message saying so.
var openALSoftExtensions = [
  'alGenEffects', 'alDeleteEffects', 'alEffecti', 'alEffectf', 'alEffectfv',
  'alGenAuxiliaryEffectSlots', 'alDeleteAuxiliaryEffectSlots',
  'alAuxiliaryEffectSloti', 'alAuxiliaryEffectSlotf',
  'alcLoopbackOpenDeviceSOFT', 'alcRenderSamplesSOFT',
];
var openALSoftLibrary = {};
openALSoftExtensions.forEach(function(name) {
  openALSoftLibrary[name] = new Function(
    "abort('" + name + ": the browser\\'s OpenAL has no such extension; check for it first');");
});
mergeInto(LibraryManager.library, openALSoftLibrary);

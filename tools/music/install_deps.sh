#!/bin/sh
# Debian packages that tools/music needs: FluidSynth with a General MIDI sound
# font renders the scores, ffmpeg (LAME, Vorbis) encodes them, numpy serves the
# onset checker. Composing and charting need only Python 3.
set -e
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends fluidsynth fluid-soundfont-gm ffmpeg python3 python3-numpy

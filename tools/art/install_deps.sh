#!/bin/sh
# Installs what tools/art/generate.py needs, all from Debian: cairo and numpy for Debian's python3,
# fontTools for the font subsets, the fonts it draws and bundles, and ffmpeg for the logo movie.
set -e
apt-get update -q
apt-get install -y -q python3 python3-cairo python3-numpy python3-fonttools \
    fonts-noto-core fonts-noto-cjk fonts-quicksand fonts-comfortaa ffmpeg

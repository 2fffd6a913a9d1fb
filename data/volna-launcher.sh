#!/bin/sh
# Starts the game installed with this launcher. The game keeps its save, save.dat, beside its
# program, so the program stays in <prefix>/lib/volna and this is what lands on the PATH.
here=$(dirname "$(readlink -f "$0")")
exec "$here/../lib/volna/volna"

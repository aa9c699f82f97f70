# The build targets scripts/run builds: the programs it starts, and whatever
# else `cmake --install` takes from the build tree (the translation
# catalogues), so that an install after scripts/run finds everything. The
# install test builds the same list. Sourced, not run.
KESTREL_RUN_TARGETS=(kestrel kestrel-cli kestrel-devsim kestrel_catalogues)

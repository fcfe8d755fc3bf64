# The build of the two programs for scripts/run and scripts/install; sourced with $root set.
# A build/ that scripts/test has configured is used as it is: only what changed is built and its
# options stay. Otherwise the programs are built in build-program/, without the tests and benchmarks,
# so that neither their packages nor their build time are needed.

# Builds the targets $@ in Release and sets $program_build to the build folder.
build_programs() {
    program_build="$root/build"
    if [ ! -f "$program_build/CMakeCache.txt" ]; then
        program_build="$root/build-program"
        [ -f "$program_build/CMakeCache.txt" ] ||
            echo "The first build takes 2 to 3 minutes on a two-core machine; later ones take seconds."
        cmake -S "$root" -B "$program_build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
            -DVARDEL_BENCHMARKS=OFF >/dev/null
    fi
    echo "Building $* in $program_build..."
    cmake --build "$program_build" --target "$@"
}

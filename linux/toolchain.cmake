# The portable Linux build: this machine's compiler, against an older Debian's C library, C++
# library and headers (ZARN_LINUX_ROOT, which cross/root.sh makes), so that the game runs on that
# release and every later one. Debian's compiler finds its start files and the C++ library by its
# own paths, not under a sysroot: they are named here.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZARN_LINUX_ROOT)
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
set(CMAKE_SYSROOT ${ZARN_LINUX_ROOT})
file(GLOB gccDir LIST_DIRECTORIES true ${ZARN_LINUX_ROOT}/usr/lib/gcc/x86_64-linux-gnu/*)
string(REGEX REPLACE ".*/" "" gccVersion "${gccDir}")
set(multiarch ${ZARN_LINUX_ROOT}/usr/lib/x86_64-linux-gnu)
set(CMAKE_CXX_FLAGS_INIT "-nostdinc++ -isystem ${ZARN_LINUX_ROOT}/usr/include/c++/${gccVersion} \
-isystem ${ZARN_LINUX_ROOT}/usr/include/x86_64-linux-gnu/c++/${gccVersion}")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-B${multiarch}/ -L${gccDir}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

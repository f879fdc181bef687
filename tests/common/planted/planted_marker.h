#pragma once
// What makes a planted plugin show that it ran: as soon as a program loads
// it, before Qt asks it for anything, it appends its own file's path to the
// file named by PLANTED_PLUGIN_MARKER. A plugin that never loads writes
// nothing.

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

namespace planted {

__attribute__((constructor)) inline void RecordLoading()
{
    const char* marker = std::getenv("PLANTED_PLUGIN_MARKER");
    if (!marker || !*marker) return;
    Dl_info info{};
    const bool named = ::dladdr(reinterpret_cast<void*>(&RecordLoading), &info) != 0 && info.dli_fname;
    if (std::FILE* file = std::fopen(marker, "a")) {
        std::fprintf(file, "%s\n", named ? info.dli_fname : "(a planted plugin)");
        std::fclose(file);
    }
}

}  // namespace planted

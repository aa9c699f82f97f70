#include "jobs/engine/script_files.h"

#include <unistd.h>

std::string script_file_name(const std::string& path)
{
    return path;
}

void close_input_file(int descriptor)
{
    close(descriptor);
}

#include "jobs/shipped_library.h"

#include "jobs/mapper_folder.h"

#include "files/qt_input_file.h"

#include <QCoreApplication>

std::string shipped_library_folder()
{
    if (QCoreApplication::instance() == nullptr)
        return {};
    return inputFileName(shipped_mapper_folder() + QStringLiteral("/lib"));
}

#include "jobs/job_text.h"

#include <QCoreApplication>

namespace {

// Fills every %N (one or two digits) that has an argument, in one pass, so
// that an argument holding "%2" (a script's name, a path) stays as it is.
QString filled(const QString& pattern, const std::vector<std::string>& args)
{
    QString out;
    out.reserve(pattern.size());
    for (int i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == QLatin1Char('%') && i + 1 < pattern.size() && pattern[i + 1].isDigit()) {
            int digits = 1;
            int number = pattern[i + 1].digitValue();
            if (i + 2 < pattern.size() && pattern[i + 2].isDigit()) {
                number = number * 10 + pattern[i + 2].digitValue();
                digits = 2;
            }
            if (number >= 1 && static_cast<size_t>(number) <= args.size()) {
                out += QString::fromStdString(args[static_cast<size_t>(number) - 1]);
                i += digits;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

}  // namespace

QString job_text(const JobText& text)
{
    const QString pattern = text.context != nullptr
                                ? QCoreApplication::translate(text.context, text.text.c_str())
                                : QString::fromStdString(text.text);
    return text.args.empty() ? pattern : filled(pattern, text.args);
}

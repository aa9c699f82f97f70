// Whether two names reach the same file, through links, other spellings of
// the path or hard links alike: the same device and inode (on Windows the
// same volume serial number and file index). False when either does not
// exist, since a file that is not there yet cannot be one of the inputs.
#pragma once

#include <string>

bool same_file(const std::string& a, const std::string& b);

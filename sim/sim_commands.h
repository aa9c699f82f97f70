// The sub-commands of kestrel-devsim, one file each. `argc`/`argv` hold the
// arguments after the sub-command's name. They return the process exit code.
#pragma once

namespace sim {

int run_mount(int argc, char** argv);
int run_unmount(int argc, char** argv);
int run_make_cart(int argc, char** argv);
int run_make_firmware(int argc, char** argv);

}  // namespace sim

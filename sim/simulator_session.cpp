#include "simulator_session.h"

#include "atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

namespace sim {

namespace {

Counters::FlashChipSum sum_flash_chip(const std::vector<uint8_t>& cells)
{
    Counters::FlashChipSum sum;
    sum.bytes = cells.size();
    sum.crc32 = static_cast<uint32_t>(crc32_z(crc32_z(0, nullptr, 0), cells.data(), cells.size()));
    return sum;
}

BoardOptions board_options(const MountOptions& options)
{
    BoardOptions board;
    if (options.erase_ms)
        board.erase_ms = *options.erase_ms;
    board.erase_never_completes = options.erase_never_completes;
    board.bank_latch_mode = !options.without_bank_latch_mode;
    board.stuck_prg_flash = options.stuck_flash_bytes.prg;
    board.stuck_chr_flash = options.stuck_flash_bytes.chr;
    board.prg_flash_chip = options.prg_flash_chip;
    board.chr_flash_chip = options.chr_flash_chip;
    return board;
}

DeviceSettings device_settings(const MountOptions& options, const std::string& description)
{
    DeviceSettings settings;
    settings.firmware = expand_firmware_name(options.firmware);
    settings.failing_firmware_blocks.insert(options.failing_firmware_blocks.begin(),
                                            options.failing_firmware_blocks.end());
    settings.firmware_checksum = options.firmware_checksum;
    settings.unstable_reads = options.unstable_reads;
    settings.marginal_contact = options.marginal_contact;
    settings.fault_seed = options.faults.seed;
    settings.identification = "KESTREL-DEVSIM " + description;
    if (!options.write_log.empty()) {
        // One line per write cycle, e.g. "cpu E007 FF": a test holds them
        // against what a job may write. Line-buffered, so that a simulator
        // that is killed has still written every line so far.
        std::shared_ptr<FILE> log(std::fopen(options.write_log.c_str(), "w"), [](FILE* f) {
            if (f)
                std::fclose(f);
        });
        if (log) {
            std::setvbuf(log.get(), nullptr, _IOLBF, 0);
            settings.on_bus_write = [log](bool ppu, uint16_t address, uint8_t value) {
                std::fprintf(log.get(), "%s %04X %02X\n", ppu ? "ppu" : "cpu", address, value);
            };
        }
    }
    return settings;
}

bool file_exists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

std::string folder_of(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::string name_of(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string temporary_folder()
{
    const char* tmpdir = std::getenv("TMPDIR");
    return tmpdir && *tmpdir ? tmpdir : "/tmp";
}

// Found out at mount rather than at unmount, when the RAM would be lost.
bool check_save_can_be_created(const std::string& sav, std::string& error)
{
    const std::string folder = folder_of(sav);
    struct stat st;
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        error = "--sav: cannot create " + sav + ": there is no folder " + folder;
        return false;
    }
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        error = "--sav: cannot create " + sav + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace

std::string failure_note_path(pid_t pid)
{
    return temporary_folder() + "/kestrel-devsim-" + std::to_string(pid) + ".failed";
}

std::string protocol_note_path(pid_t pid)
{
    return temporary_folder() + "/kestrel-devsim-" + std::to_string(pid) + ".protocol";
}

bool SimulatorSession::open(const MountOptions& options, std::string& error)
{
    options_ = options;
    // Notes from an earlier process of this id.
    ::unlink(failure_note_path(::getpid()).c_str());
    ::unlink(protocol_note_path(::getpid()).c_str());
    if (!load_cart(options.cart, image_, error))
        return false;
    if (image_.ignored_bytes > 0)
        std::fprintf(stderr,
                     "kestrel-devsim mount: %s holds %zu bytes after the image its header declares; they are "
                     "ignored\n",
                     options.cart.c_str(), image_.ignored_bytes);
    board_ = make_board(image_, options.board, board_options(options), error);
    if (!board_)
        return false;
    board_->power_on();
    description_ = "mapper " + std::to_string(image_.mapper) + ", PRG " +
                   std::to_string(image_.prg.size() / 1024) + " KiB, CHR " +
                   std::to_string(image_.chr.size() / 1024) + " KiB" +
                   (options.board.empty() ? "" : ", board " + options.board);
    if (!load_save_ram(error))
        return false;
    DeviceSettings settings = device_settings(options, description_);
    if (!options.write_log.empty() && !settings.on_bus_write) {
        error = "cannot write the write log " + options.write_log + ": " + std::strerror(errno);
        return false;
    }
    model_ = std::make_unique<DeviceModel>(*board_, std::move(settings));
    volume_ =
        std::make_unique<Volume>(*model_, options.faults, [this](const Counters&) { write_stats(false); });
    write_stats(false);
    return true;
}

// A missing .sav file is fine: it is created at unmount from the RAM the
// cartridge powered up with.
bool SimulatorSession::load_save_ram(std::string& error)
{
    if (options_.sav.empty())
        return true;
    std::vector<uint8_t>& ram = board_->save_ram();
    if (ram.empty()) {
        error = "--sav: this cartridge's board has no battery RAM";
        return false;
    }
    if (!file_exists(options_.sav))
        return check_save_can_be_created(options_.sav, error);
    std::vector<uint8_t> saved;
    if (!read_whole_file(options_.sav, saved, error))
        return false;
    if (saved.size() != ram.size())
        std::fprintf(stderr, "kestrel-devsim: %s holds %zu bytes, the battery RAM %zu; using what fits\n",
                     options_.sav.c_str(), saved.size(), ram.size());
    std::copy_n(saved.begin(), std::min(saved.size(), ram.size()), ram.begin());
    return true;
}

void SimulatorSession::write_stats(bool final)
{
    if (options_.stats.empty())
        return;
    const FlashBoard* flash = board_->flash();
    if (final && flash) {
        Counters summed = volume_->counters();
        summed.flash_summed = true;
        summed.prg_flash = sum_flash_chip(flash->prg_flash_cells());
        summed.chr_flash = sum_flash_chip(flash->chr_flash_cells());
        write_stats_json(counters_json(summed, final));
        return;
    }
    write_stats_json(counters_json(volume_->counters(), final));
}

void SimulatorSession::write_stats_json(const std::string& json)
{
    std::string error;
    // Readers only need to see whole files; durability is not worth a sync
    // per command batch.
    if (!write_file_atomically(options_.stats, json.data(), json.size(), false, error))
        std::fprintf(stderr, "kestrel-devsim: %s\n", error.c_str());
}

// A correct host causes no protocol errors, so any is worth a line where the
// user looks: the terminal, or the log a test fixture keeps.
void SimulatorSession::report_protocol_errors()
{
    const std::string summary = protocol_error_summary(volume_->counters());
    if (summary.empty())
        return;
    if (options_.foreground) {
        std::fprintf(stderr, "kestrel-devsim: %s\n", summary.c_str());
        return;
    }
    const std::string note = summary + "\n";
    std::string ignored;
    write_file_atomically(protocol_note_path(::getpid()), note.data(), note.size(), true, ignored);
}

bool SimulatorSession::close(std::string& error)
{
    write_stats(true);
    report_protocol_errors();
    if (options_.sav.empty())
        return true;
    const std::vector<uint8_t>& ram = board_->save_ram();
    if (write_file_atomically(options_.sav, ram.data(), ram.size(), true, error))
        return true;
    // The RAM is all that is left of the save: keep it beside the counters
    // (or in the temporary folder), and leave a note for `unmount`, which
    // cannot see a daemon's exit status.
    const std::string folder = options_.stats.empty() ? temporary_folder() : folder_of(options_.stats);
    const std::string recovery =
        folder + "/" + name_of(options_.sav) + ".recovered-" + std::to_string(::getpid());
    std::string ignored;
    if (write_file_atomically(recovery, ram.data(), ram.size(), true, ignored))
        error += "; the battery RAM is kept in " + recovery;
    else
        error += "; the battery RAM could not be kept in " + recovery + " either";
    const std::string note = error + "\n";
    if (!options_.foreground)  // in the foreground the exit status says it
        write_file_atomically(failure_note_path(::getpid()), note.data(), note.size(), true, ignored);
    return false;
}

}  // namespace sim

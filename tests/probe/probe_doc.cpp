#include "probe_doc.h"

#include <fstream>
#include <sstream>

namespace probe_test {

namespace {

const char* const kLowSection = "Results with `--allow-low-writes`";
const char* const kLowFigures = "Figures with `--allow-low-writes`:";

std::vector<std::string> cells(const std::string& line)
{
    std::vector<std::string> out;
    std::string cell;
    std::istringstream in(line.substr(1));
    while (std::getline(in, cell, '|')) {
        const size_t first = cell.find_first_not_of(' ');
        const size_t last = cell.find_last_not_of(' ');
        out.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
    }
    return out;
}

int kib(const std::string& cell)
{
    return cell == "CHR RAM" ? 0 : std::stoi(cell);
}

WriteRule writeRule(const std::vector<std::string>& c)
{
    WriteRule r;
    r.ppu = c.at(0) == "PPU";
    const std::string& range = c.at(1);
    const size_t dash = range.find('-');
    r.low = static_cast<uint16_t>(std::stoul(range.substr(1, 4), nullptr, 16));
    r.high = dash == std::string::npos
                 ? r.low
                 : static_cast<uint16_t>(std::stoul(range.substr(dash + 2, 4), nullptr, 16));
    r.anyValue = c.at(2).rfind("any", 0) == 0;
    std::istringstream values(c.at(2));
    std::string token;
    while (values >> token)
        if (!r.anyValue && token.size() == 3 && token[0] == '$')
            r.values.insert(std::stoi(token.substr(1), nullptr, 16));
    return r;
}

}  // namespace

ProbeDoc readProbeDoc(const std::string& path)
{
    ProbeDoc doc;
    std::ifstream in(path);
    std::string line;
    std::string section;
    while (std::getline(in, line)) {
        if (line.rfind("## ", 0) == 0)
            section = line.substr(3);
        if (line.rfind("Figures:", 0) == 0)
            doc.figures = line;
        if (line.rfind(kLowFigures, 0) == 0)
            doc.lowWriteFigures = line;
        if (line.rfind("| ", 0) != 0)
            continue;
        const std::vector<std::string> c = cells(line);
        if (section == "Every write" && (c.at(0) == "CPU" || c.at(0) == "PPU"))
            doc.writes.push_back(writeRule(c));
        const bool boards = section == "Results by board";
        const bool lowBoards = section == kLowSection;
        if ((boards || lowBoards) && c.size() >= 8 && !c[0].empty() && std::isdigit(c[0][0])) {
            BoardRow r;
            r.mapper = std::stoi(c[0]);
            r.board = c[1] == "-" ? "" : c[1];
            r.prgKiB = kib(c[2]);
            r.chrKiB = kib(c[3]);
            r.firstAnswer = c[4];
            r.firstRight = c[5] == "yes";
            r.among = c[6] == "yes";
            r.confidence = c[7];
            (boards ? doc.boards : doc.lowWriteBoards).push_back(r);
        }
    }
    return doc;
}

std::string answerText(int mapper, uint32_t prgBytes, uint32_t chrBytes, bool chrRam)
{
    std::ostringstream out;
    out << mapper << ", " << prgBytes / 1024 << " KiB, ";
    if (chrRam)
        out << "CHR RAM";
    else
        out << chrBytes / 1024 << " KiB";
    return out.str();
}

const BoardRow* lowWriteRow(const ProbeDoc& doc, const BoardRow& row)
{
    for (const BoardRow& r : doc.lowWriteBoards)
        if (r.mapper == row.mapper && r.board == row.board && r.prgKiB == row.prgKiB && r.chrKiB == row.chrKiB)
            return &r;
    return nullptr;
}

std::vector<BoardRow> rowsWithLowWrites(const ProbeDoc& doc)
{
    std::vector<BoardRow> rows;
    for (const BoardRow& r : doc.boards) {
        const BoardRow* other = lowWriteRow(doc, r);
        rows.push_back(other ? *other : r);
    }
    return rows;
}

std::string figuresLine(const std::vector<BoardRow>& rows, const std::string& lead)
{
    size_t first = 0;
    size_t among = 0;
    size_t highWrong = 0;
    for (const BoardRow& r : rows) {
        first += r.firstRight;
        among += r.among;
        highWrong += !r.firstRight && r.confidence == "high";
    }
    const size_t n = rows.size();
    std::ostringstream out;
    out << lead << " the first answer is right on " << first << " of " << n << " cartridges ("
        << (n ? first * 100 / n : 0) << " %), the right answer is among the candidates on " << among << " ("
        << (n ? among * 100 / n : 0) << " %), a high confidence is wrong on " << highWrong << ".";
    return out.str();
}

std::string boardRowText(const BoardRow& r)
{
    std::ostringstream out;
    out << "| " << r.mapper << " | " << (r.board.empty() ? "-" : r.board) << " | " << r.prgKiB << " | "
        << (r.chrKiB ? std::to_string(r.chrKiB) : "CHR RAM") << " | " << r.firstAnswer << " | "
        << (r.firstRight ? "yes" : "no") << " | " << (r.among ? "yes" : "no") << " | " << r.confidence
        << " |";
    return out.str();
}

bool allowedWrite(const std::vector<WriteRule>& rules, bool ppu, uint16_t address, uint8_t value)
{
    for (const WriteRule& r : rules)
        if (r.ppu == ppu && address >= r.low && address <= r.high &&
            (r.anyValue ? value != 0x55 && value != 0xAA : r.values.count(value) > 0))
            return true;
    return false;
}

}  // namespace probe_test

// The bit stream against a bare packer, and how table loading grows with the row count.
#include <cstring>
#include <random>
#include <vector>

#include "bench/Measure.h"
#include "tests/support/Sandbox.h"
#include "zumi/Utility/GUtLog.h"
#include "zumi/Utility/GUtMemoryStream.h"
#include "zumi/Utility/GUtTableLoader.h"

namespace {

constexpr int kFieldCount = 1 << 16;
constexpr int kStreamRounds = 300;
constexpr int kTableRounds = 15;

struct Field {
    uint32_t value;
    int bitCount;
};

std::vector<Field> MixedFields() {
    std::mt19937 random(1);
    std::vector<Field> fields(kFieldCount);
    for (Field& field : fields) {
        field.bitCount = 1 + random() % 32;
        field.value = random() >> (32 - field.bitCount);
    }
    return fields;
}

void PackBare(const std::vector<Field>& fields, uint8_t* out) {
    uint64_t accumulator = 0;
    int held = 0;
    for (const Field& field : fields) {
        accumulator |= uint64_t{field.value} << held;
        held += field.bitCount;
        if (held < 32) continue;
        std::memcpy(out, &accumulator, 4);
        out += 4;
        accumulator >>= 32;
        held -= 32;
    }
    std::memcpy(out, &accumulator, 4);
}

uint32_t UnpackBare(const std::vector<Field>& fields, const uint8_t* in) {
    uint64_t accumulator = 0;
    int held = 0;
    uint32_t sum = 0;
    for (const Field& field : fields) {
        if (held < field.bitCount) {
            uint32_t word;
            std::memcpy(&word, in, 4);
            in += 4;
            accumulator |= uint64_t{word} << held;
            held += 32;
        }
        sum += accumulator & ((uint64_t{1} << field.bitCount) - 1);
        accumulator >>= field.bitCount;
        held -= field.bitCount;
    }
    return sum;
}

void MeasureBitStream() {
    const std::vector<Field> fields = MixedFields();
    std::vector<uint8_t> bare(4 * kFieldCount);
    GUtMemoryStream stream(4 * kFieldCount);

    const auto write = [&] {
        stream.Reset();
        for (const Field& field : fields) stream.WriteInt(field.value, field.bitCount);
    };
    bench::Report("bitstream.write.ratio", bench::Ratio(kStreamRounds, write, [&] { PackBare(fields, bare.data()); }));

    const auto read = [&] {
        stream.SetWritePos(0);
        uint32_t sum = 0;
        for (const Field& field : fields) {
            int32_t value = 0;
            stream.ReadInt(value, field.bitCount);
            sum += value;
        }
        benchmark::DoNotOptimize(sum);
    };
    const auto readBare = [&] { benchmark::DoNotOptimize(UnpackBare(fields, bare.data())); };
    bench::Report("bitstream.read.ratio", bench::Ratio(kStreamRounds, read, readBare));
}

struct ItemEntry : GUtTableEntry {
    void ReadRow(std::span<const GUtString> cells, int firstColumn) override {
        name = cells[firstColumn];
        price = cells[firstColumn + 1].ToInt();
    }

    GUtString name;
    int price = 0;
};

struct ItemTable : GUtTableLoader {
    std::unique_ptr<GUtTableEntry> CreateEntry() override { return std::make_unique<ItemEntry>(); }
};

void WriteItemTable(const char* name, int rows) {
    GUtString text;
    text.Format("Table: 0\nDimension: 2, %d, 4\nRawData:\n", rows);
    for (int row = 0; row < rows; ++row) {
        text.AppendFormat("%s%d, \"item %d\", %d, icon", row == 0 ? "" : ",\n", row, row, row % 1000);
    }
    platform::WriteFile(name, text);
}

void MeasureTables() {
    WriteItemTable("large.tab", 100000);
    WriteItemTable("small.tab", 10000);
    const auto load = [](const char* name) {
        return [name] {
            if (!ItemTable().LoadTable(name, 0)) std::abort();
        };
    };
    bench::Report("table.scale.ratio", bench::Ratio(kTableRounds, load("large.tab"), load("small.tab")));
}

}  // namespace

int main() {
    const test::Sandbox sandbox;
    debug_out.SetConsoleEcho(false);
    MeasureBitStream();
    MeasureTables();
}

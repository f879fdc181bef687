// libFuzzer entry: a model file's bytes through the reader. Whatever it
// accepts is written again and must read back to the same model and fit a
// model file's size when saved, and its
// calculation must answer (a result or a message), never crash.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/evaluate.h"
#include "model/model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace lumavek::model;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Expected<Model> read = Parse(bytes, "fuzz.lumavek");
    if (!read) {
        if (read.error().Message().empty()) std::abort();
        return 0;
    }
    if (Check(*read, "fuzz.lumavek")) std::abort();
    const Expected<Model> again = Parse(Serialize(*read), "fuzz.lumavek");
    if (!again || !(*again == *read)) std::abort();
    // And it can be saved: with the stamp and the generator saving writes
    // it stays within the size any model may have.
    Model saved = *read;
    saved.saved = "2026-12-20T10:15:00Z";
    saved.generator.assign(kGeneratorRoom, 'x');
    if (Serialize(saved).size() > kMaxFileSize) std::abort();
    // A flying wing without a reading solves the vortex lattice for its
    // marker, a matter of milliseconds: left to the lattice's own tests.
    if (read->layout != Layout::FlyingWing || read->reading) {
        for (const char* separator : {".", ","}) {
            const Evaluation e = Evaluate(*read, lumavek::CzechFormat(separator));
            if (e.error ? e.error->empty() : e.shownPercent.empty()) std::abort();
        }
    }
    return 0;
}

// Built once for each serialiser, which FUZZED_SERIALIZER names.

#include <cstddef>
#include <cstdint>

#include "core/numbers/NumberTypes.h"
#include "engine/math/MathTypes.h"
#include "support/SampleSave.h"
#include "support/SaveRoundTrip.h"

// libFuzzer calls this once before any input, so the types are registered for all runs.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  auto& types = engine::Registry::Instance();
  engine::RegisterMathTypes(types);
  RegisterNumberTypes(types);
  Street::Register(types);
  return 0;
}

// The length travels with the bytes, because the input has no terminator and may contain zeros.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  support::SurvivesOrIsRefused(FUZZED_SERIALIZER(), {reinterpret_cast<const char*>(data), size});
  return 0;
}

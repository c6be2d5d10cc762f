// A record of any registered class, chosen by the first byte.
#include "fuzz/fuzz_input.h"
#include "zorvan-map/model/base_class.h"

// Reads the input after its first byte as one object and writes that object out again. The first
// byte, modulo the number of classes that are not abstract, picks the class: with 10, byte 23
// picks index 3.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  return FuzzOne(data + 1, size - 1, [choice = data[0]](platform::Stream& stream) {
    std::vector<const platform::ClassDescriptor*> creatable;
    for (const platform::ClassDescriptor* d : platform::Classes().Registered()) {
      if (!d->IsAbstract()) creatable.push_back(d);
    }
    auto object = CreateInstanceOf<TZRBaseClass>(*creatable[choice % creatable.size()]);
    object->Unserialize(stream);
    platform::MemoryStream written;
    object->Serialize(written);
  });
}

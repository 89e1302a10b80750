#include "core/files/Record.h"

namespace rec {
namespace {
std::vector<RegisteredLayout>& Store() {
  static std::vector<RegisteredLayout> s;
  return s;
}
}  // namespace

bool Register(const std::string& name, int size, std::function<std::vector<FieldInfo>()> fields,
              Recoder recode) {
  Store().push_back({name, size, std::move(fields), std::move(recode)});
  return true;
}

const std::vector<RegisteredLayout>& Registered() { return Store(); }

}  // namespace rec

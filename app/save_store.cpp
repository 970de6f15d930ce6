/*
 * Reads counts as bounded whole numbers, an absent one as 0, and flushes after each write.
 */
#include "app/save_store.h"

#include "app/whole_number.h"

namespace app {

int SaveStore::count(const std::string& key, int most) const {
  return wholeNumber(store_->get(key).value_or(""), most);
}

void SaveStore::write(const std::string& key, const std::string& value) {
  store_->set(key, value);
  store_->flush();
}

}  // namespace app

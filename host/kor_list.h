// Lists of the host support library.
//
// chList keeps every element at the address it was given for as long as the
// element is in the list: dialogs and list rows hold plain pointers to
// records that live inside such lists.
#pragma once

#include <list>

namespace KOR_ListHelper {

template <typename T>
class chList : public std::list<T> {
public:
    using std::list<T>::list;
    int GetCount() const { return static_cast<int>(this->size()); }
};

}  // namespace KOR_ListHelper

using KOR_ListHelper::chList;

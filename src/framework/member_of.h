// A field declared in a base class, named as a field of the derived component T, so
// that T's registry entry can declare it: ComponentDecl<T>::field takes `V T::*`, and
// a base's member pointer converts to it only when asked.
#pragma once

namespace ft {

template <class T, class Base, class V>
constexpr V T::*memberOf(V Base::*member) {
    return member;
}

}  // namespace ft

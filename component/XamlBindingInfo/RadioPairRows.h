#pragma once
// A pair of radio buttons over one Boolean: the first shows the flag reversed, only the second
// writes it back, so checking the first writes false through its partner.
#include <cstdint>

#include "XamlBindingInfo/BindingRows.h"
#include "XamlBindingInfo/Targets.h"

namespace XamlBindingInfo {

template <class Root, class P> void RadioPair(Rows<Root>& rows, int32_t first, int32_t second, const P& flag) {
    rows.oneWay(first, Targets::IsChecked, flag, Converter{L"ReverseStateConverter"});
    rows.twoWay(second, Targets::IsChecked, flag, WriteBack::IndeterminateAsFalse{});
}

} // namespace XamlBindingInfo

#pragma once
// The codec's jacks, their retasking choices and the dongles that carry jacks of their own.
#include "Common/IndexWithin.h"
#include "Common/SimpleClass.h"
#include "CvnAudioCore/Jack/RJackDongle.h"
#include "CvnAudioCore/Jack/RJackItem.h"
#include "CvnAudioCore/Jack/RRtskItem.h"

namespace CvnAudioCore::Jack {

CVN_CORE_SIMPLE_CLASS(RRtskItem, CVN_RRTSKITEM_PROPERTIES)
CVN_CORE_SIMPLE_CLASS(RJackDongle, CVN_RJACKDONGLE_PROPERTIES)

// Which list of RJackInfo a jack is shown in.
enum class JackPanel { Digital, Front, Rear, Rear2 };

class RJackItemImpl final : public Common::CoreClass<RJackItemImpl, Common::RNotifyPropertyChangedCx, RJackItem> {
public:
    CVN_CORE_CLASS(RJackItem)
    CVN_RJACKITEM_PROPERTIES(CVN_CORE_IMPLEMENT_RO, CVN_CORE_IMPLEMENT_RW)

    RJackItemImpl() {
        // Choosing a function of the jack selects that retasking item and no other.
        Common::KeepIndexWithin(nCurrentRtskItemSelectedIndex_, [this] {
            auto items = RtskItemsVector_.Peek();
            return items ? items->Size() : 0u;
        });
        nCurrentRtskItemSelectedIndex_.OnChanged([this](int32_t v) {
            auto items = RtskItemsVector_.Peek()->GetMany();
            for (size_t i = 0; i < items.size(); ++i)
                items[i].as<RRtskItemImpl>()->IsSelected_.Force(static_cast<int32_t>(i) == v);
            FollowCurrentRtskItem();
        });
        RtskItemsVector_.OnChanged([this](const auto&) { FollowCurrentRtskItem(); });
        CurrentRtskItem_.Managed();
    }

    // The choice at the current index, null when there is none there.
    void FollowCurrentRtskItem() {
        auto items = RtskItemsVector_.Peek();
        int32_t index = nCurrentRtskItemSelectedIndex_.Peek();
        CurrentRtskItem_.Force(items && index >= 0 && static_cast<uint32_t>(index) < items->Size() ? items->GetAt(index)
                                                                                                   : nullptr);
    }

    // The scenario's name for the jack, its key in JackItemMap and its panel; fixed once loaded.
    String Id;
    int32_t Key = 0;
    JackPanel Panel = JackPanel::Rear;
};

} // namespace CvnAudioCore::Jack

CVN_CORE_IMPL_OF(CvnAudioCore::Jack::RRtskItem, CvnAudioCore::Jack::RRtskItemImpl)
CVN_CORE_IMPL_OF(CvnAudioCore::Jack::RJackDongle, CvnAudioCore::Jack::RJackDongleImpl)
CVN_CORE_IMPL_OF(CvnAudioCore::Jack::RJackItem, CvnAudioCore::Jack::RJackItemImpl)

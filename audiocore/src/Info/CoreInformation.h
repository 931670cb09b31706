#pragma once
// The core-wide information objects that RAudioCore hands out. They hold what the scenario and the
// driver give them and nothing more.
#include "Common/SimpleClass.h"
#include "CvnAudioCore/RApoInformation.h"
#include "CvnAudioCore/RAppInformation.h"
#include "CvnAudioCore/RDriverInformation.h"
#include "CvnAudioCore/RSkin.h"
#include "CvnAudioCore/RSystemInformation.h"

namespace CvnAudioCore {

CVN_CORE_SIMPLE_CLASS(RSkin, CVN_RSKIN_PROPERTIES)
CVN_CORE_SIMPLE_CLASS(RAppInformation, CVN_RAPPINFORMATION_PROPERTIES)
CVN_CORE_SIMPLE_CLASS(RDriverInformation, CVN_RDRIVERINFORMATION_PROPERTIES)
CVN_CORE_SIMPLE_CLASS(RApoInformation, CVN_RAPOINFORMATION_PROPERTIES)
CVN_CORE_SIMPLE_CLASS(RSystemInformation, CVN_RSYSTEMINFORMATION_PROPERTIES)

} // namespace CvnAudioCore

CVN_CORE_IMPL_OF(CvnAudioCore::RSkin, CvnAudioCore::RSkinImpl)
CVN_CORE_IMPL_OF(CvnAudioCore::RAppInformation, CvnAudioCore::RAppInformationImpl)
CVN_CORE_IMPL_OF(CvnAudioCore::RDriverInformation, CvnAudioCore::RDriverInformationImpl)
CVN_CORE_IMPL_OF(CvnAudioCore::RApoInformation, CvnAudioCore::RApoInformationImpl)
CVN_CORE_IMPL_OF(CvnAudioCore::RSystemInformation, CvnAudioCore::RSystemInformationImpl)

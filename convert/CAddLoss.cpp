/*
 * Turns an additional-loss item into a delimited record and back, and compares the loss data of
 * two items. BuildData and ParseData are mirror images: the field order, and the loss models that
 * carry a value or a data set, must be changed in both together. ParseData moves the caller's
 * position past each field it reads, and fills IsDynamicK and R_D from other fields, as neither is
 * stored in the record.
 */
#include "convert/CAddLoss.h"

#include "convert/CommonNumbers.h"
#include "convert/ConvertState.h"
#include "convert/READMOD.h"

namespace cvt {

namespace CN = CommonNumbers;
namespace CS = CommonStrings;

std::string CAddLoss::BuildData() const {
  const std::string& sep = ListSeparator;
  std::string text = std::to_string(recordVersion_) + sep + std::to_string(ID) + sep + std::to_string(Source) + sep +
                     std::to_string(Category) + sep + CS::EncodeCommas(AddLossType) + sep + CS::EncodeCommas(AddLossSubType) + sep +
                     std::to_string(AddLossGeometry) + sep + CN::RecordNumber(AddLossGeometryValue) +
                     sep + CS::EncodeCommas(Name) + sep + CS::EncodeCommas(Reference) + sep +
                     std::to_string(static_cast<std::int16_t>(LossModelType));
  // Models outside these two groups end the record at the model number. The pointer test matters
  // because a data set model may be set before AddLossRawData exists.
  if (LossModelType == 1 || LossModelType == -3 || LossModelType == -6)
    text += sep + CN::RecordNumber(LossValue);
  else if ((LossModelType == -4 || LossModelType == -5) && AddLossRawData)
    text += AddLossRawData->BuildDataSetData(false);
  return text;
}

void CAddLoss::ParseData(const std::string& dataString, std::int32_t& position) {
  using namespace READMOD;
  // The readers share this status, but it is not examined; fields are taken in order whatever it
  // reports.
  std::int16_t status = 0;
  // Empty fields keep the working value of the field read before through the same value.
  std::int16_t working = 0;
  std::string text;
  std::int32_t id = 0;
  std::int16_t recordVersion = 0;  // read and passed over
  ReadIntegerField(dataString, position, kDelimList, recordVersion, status);
  ReadLongField(dataString, position, kDelimList, id, status);
  ID = id;
  ReadIntegerField(dataString, position, kDelimList, working, status);
  Source = working;
  ReadIntegerField(dataString, position, kDelimList, working, status);
  Category = working;
  ReadTextField(dataString, position, kDelimList, text, status);
  AddLossType = CS::DecodeCommas(text);
  ReadTextField(dataString, position, kDelimList, text, status);
  AddLossSubType = CS::DecodeCommas(text);
  ReadIntegerField(dataString, position, kDelimList, working, status);
  AddLossGeometry = working;
  ReadSingleField(dataString, position, kDelimList, AddLossGeometryValue, status);
  ReadTextField(dataString, position, kDelimList, text, status);
  Name = CS::DecodeCommas(text);
  ReadTextField(dataString, position, kDelimList, text, status);
  Reference = CS::DecodeCommas(text);
  ReadIntegerField(dataString, position, kDelimList, working, status);
  LossModelType = working;
  // The model number decides what follows, so it has to be read before this branch. These groups
  // match the ones BuildData writes.
  if (LossModelType == 1 || LossModelType == -6 || LossModelType == -3) {
    ReadSingleField(dataString, position, kDelimList, LossValue, status);
  } else if (LossModelType == 3) {
    IsDynamicK = true;
  } else if (LossModelType == -5 || LossModelType == -4) {
    // A new object is made instead of parsing into the held one, which a copied CAddLoss may share
    // through the pointer.
    AddLossRawData = std::make_shared<CRawDataSet>();
    AddLossRawData->ParseDataSetData(dataString, position, false);
  }
  // Cleared first so that an item parsed again does not keep an old ratio. In category 1 the
  // subtype "r/D=1.5" gives 1.5, the number after the 4-character prefix; a shorter subtype just
  // fails the comparison.
  R_D = 0.0f;
  if (Category == 1 && AddLossSubType.compare(0, 4, "r/D=") == 0)
    R_D = static_cast<float>(CN::LeadingValue(AddLossSubType.substr(4)));
}

std::int16_t CAddLoss::CompareLossData(const CAddLoss& other) const {
  // Floats are compared exactly, so any rounding difference counts. LossValue is compared for
  // every model, even those whose record leaves it out.
  if (ID != other.ID || Source != other.Source || Category != other.Category || AddLossType != other.AddLossType ||
      AddLossSubType != other.AddLossSubType || AddLossGeometry != other.AddLossGeometry ||
      AddLossGeometryValue != other.AddLossGeometryValue || LossModelType != other.LossModelType ||
      LossValue != other.LossValue)
    return 1;
  if (AddLossRawData) {
    // A data set held here and none there counts as a difference.
    if (!other.AddLossRawData) return 1;
    // Differing sizes settle the matter before the points are compared, and two empty sets agree.
    if (AddLossRawData->NumDataPoints() != other.AddLossRawData->NumDataPoints()) return 1;
    if (AddLossRawData->NumDataPoints() > 0 && AddLossRawData->HasDataChanged(*other.AddLossRawData)) return 1;
  }
  return 0;
}

}  // namespace cvt

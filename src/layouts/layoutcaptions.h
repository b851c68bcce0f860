#pragma once

#include "layouts/layouttexts.h"

// The captions the document layouts share, as the forms hold them in Thai
// and with their English replacements.
namespace LayoutCaptions {

inline constexpr Caption number{"เลขที่", "No."};
inline constexpr Caption date{"วันที่", "Date"};
inline constexpr Caption address{"ที่อยู่", "Address"};
inline constexpr Caption term{"กำหนดชำระเงิน", "Term"};
inline constexpr Caption due{"วันครบกำหนด", "Due Date"};
inline constexpr Caption description{"รายการ", "Description"};
inline constexpr Caption qty{"จำนวน", "Qty"};
inline constexpr Caption unit{"หน่วย", "Unit"};
inline constexpr Caption unitPrice{"ราคา/หน่วย", "Unit Price"};
inline constexpr Caption amount{"จำนวนเงิน", "Amount"};
inline constexpr Caption discount{"ส่วนลด", "Disc."};

} // namespace LayoutCaptions

#pragma once

// How often a save slot may travel: up once a day, down once in three days. The limits go by the
// game clock, so they mean nothing until the server has told the time.
namespace CloudLimits {

bool IsUploadedToday(int slot);
// 0 when a download is allowed.
int HoursUntilDownload(int slot);

// Call these once the transfer has succeeded: a transfer that failed must not grey its button as
// if it had been made, and keep the player from trying again for a day or three. Both flush.
void RecordUpload(int slot);
void RecordDownload(int slot);

// For a slot that is deleted. Its upload day stays, as the server's does.
void ForgetDownloadOfCurrentSlot();

}  // namespace CloudLimits

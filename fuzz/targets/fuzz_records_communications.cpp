// Every record the App decodes from the server in this family.
#include "RecordFuzz.h"

#include "models/communications/Alert.h"
#include "models/communications/DocSummary.h"
#include "models/communications/Notification.h"
#include "models/communications/Post.h"
#include "models/communications/ResidentPost.h"

KAVELO_FUZZ_RECORDS(Alert, DocSummary, Notification, Post, ResidentPost)

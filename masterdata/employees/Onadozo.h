#pragma once
// "Dolgozók átállítása önadózóra": employees whose tax is assessed by the employer become
// self-assessing.

// After the two confirmations every employee of the year whose tax mode is "Munkáltatói
// adómegállapítás" (0) becomes "Önadózó" (1). Returns the number changed.
int OnadozoraAllitas();
// The file step alone.
int MunkaltatoiAdozokOnadozora();

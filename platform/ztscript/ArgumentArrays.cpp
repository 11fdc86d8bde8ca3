#include "ztscript/ArgumentArrays.h"

namespace ZtScript {

ArgumentArrays::Loan::Loan(ArgumentArrays& arrays)
    : mArrays(arrays)
{
    if (arrays.mLent == arrays.mArrays.size())
        arrays.mArrays.push_back(std::make_unique<ZtCore::Array>());
    mArguments = arrays.mArrays[arrays.mLent++].get();
}

ArgumentArrays::Loan::~Loan()
{
    // Releasing an argument may run native code, which may call again: this depth stays taken meanwhile.
    if (mArguments->length() > kMostArgumentsKept)
        *mArguments = ZtCore::Array();
    else
        mArguments->clear();
    --mArrays.mLent;
}

} // namespace ZtScript

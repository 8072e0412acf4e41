// Tidewarden library
#ifndef __TIDEWARDEN_H__
#define __TIDEWARDEN_H__

#define Tidewarden_Version "0.9.1"

#endif

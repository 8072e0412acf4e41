   /*
    * Defines the version twice, first indented and without a value, then unquoted.
    */
   #define Tidewarden_Version
#define Tidewarden_Version 0.9

// Sets the version in doubled quotes, between tabs and a trailing comment.
#define	Tidewarden_Version	""0.8.5.17""   // beta
#define Other 1

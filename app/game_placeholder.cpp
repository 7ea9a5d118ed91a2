namespace Framework {}

unit U;
interface

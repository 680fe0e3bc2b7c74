Unit DZModelEmpty;

interface
Uses SysUtils,Classes,DB,BaseModel;
Type
TModelEmpty=Class 
Private
Public
Constructor Create;
Destructor Destroy; override;
End;

implementation

Constructor TModelEmpty.Create;
Begin
End;
Destructor TModelEmpty.Destroy;
Begin
  Inherited;
End;

End.

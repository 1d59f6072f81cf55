SIMISA@@@@@@@@@@JINX0D0t______
Wagon ( W Mass ( 20t ) )

The sun was low over the hills when the farmer came home.
He put the tools in the barn and fed the two old horses.
His wife had made a pot of soup and a loaf of warm bread.
They sat by the fire and talked about the long day of work.
The dog lay at their feet and the cat slept on the chair.
Outside the wind began to blow and the first rain fell.
The farmer said that the corn would be glad of the water.
His wife smiled and said that she was glad of it as well.
Soon the fire burned low and the house was still and dark.
In the morning the fields were green and the sky was clear.
